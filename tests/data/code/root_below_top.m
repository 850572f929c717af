@implementation list_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.w = [[dict objectForKey:@"w"] intValue];
    }
    return self;
}

@end

@implementation Tinner

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.v = [[dict objectForKey:@"v"] intValue];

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

