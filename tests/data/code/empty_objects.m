@implementation list_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
    }
    return self;
}

@end

@implementation Te

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
    }
    return self;
}

@end

@implementation TRoot

@synthesize e = _e;
@synthesize list = _list;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.e = [[Te alloc] initWithDictionary:[dict objectForKey:@"e"]];

        NSArray* rawArray_list = [dict objectForKey:@"list"];
        NSMutableArray* array_list = [NSMutableArray arrayWithCapacity:[rawArray_list count]];
        for (NSDictionary* sub_list in rawArray_list)
        {
            list_Item* item = [[list_Item alloc] initWithDictionary:sub_list];
            [array_list addObject:item];
        }
        self.list = array_list;

    }
    return self;
}

@end

