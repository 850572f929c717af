@implementation Thome

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.city = [dict objectForKey:@"city"];
    }
    return self;
}

@end

@implementation pets_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.kind = [dict objectForKey:@"kind"];
    }
    return self;
}

@end

@implementation Root_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.id = [[dict objectForKey:@"id"] intValue];

        NSArray* rawArray_pets = [dict objectForKey:@"pets"];
        NSMutableArray* array_pets = [NSMutableArray arrayWithCapacity:[rawArray_pets count]];
        for (NSDictionary* sub_pets in rawArray_pets)
        {
            pets_Item* item = [[pets_Item alloc] initWithDictionary:sub_pets];
            [array_pets addObject:item];
        }
        self.pets = array_pets;

        self.home = [[Thome alloc] initWithDictionary:[dict objectForKey:@"home"]];
    }
    return self;
}

@end

